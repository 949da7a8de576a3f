# What lies beside the program: linked into the build folder, so that an edited layout shows at
# once, and copied by an installation. None of it is ever written by the program.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(GLOB delivered CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/installation installation/*)
foreach(entry ${delivered})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/installation/${entry} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${entry} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/layouts ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/rapoarte SYMBOLIC)

install(TARGETS brevana RUNTIME DESTINATION .)
install(DIRECTORY installation/ DESTINATION .)
install(DIRECTORY layouts/ DESTINATION rapoarte)
