# What lies beside the program: linked into the build folder, so that an edited layout shows at
# once, and copied by an installation. None of it is ever written by the program.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(GLOB delivered CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/installation installation/*)
foreach(entry ${delivered})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/installation/${entry} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${entry} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/layouts ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rapoarte SYMBOLIC)

install(TARGETS brevana RUNTIME DESTINATION .)
install(DIRECTORY installation/ DESTINATION . USE_SOURCE_PERMISSIONS)
install(FILES frame/ui/graph/brv.svg DESTINATION . RENAME brevana.svg)
install(DIRECTORY layouts/ DESTINATION rapoarte)

# The archive's one folder bears no version, so that a newer archive unpacks over an older one.
set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_FILE_NAME brevana-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /Brevana)
set(CPACK_STRIP_FILES ON)
include(CPack)
