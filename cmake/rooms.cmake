# brevana_room(<name> [ABOVE <room>] [USES <library>...] [UI_USES <library>...])
#
# Makes the target <name> from the room's rules and <name>_ui from its ui/ folders. The only way to
# a room's headers is a link in an include folder of its own, which is handed upwards alone: an
# include of a room above, or of a widget from a rule, does not compile.
function(brevana_room name)
    cmake_parse_arguments(ROOM "" "ABOVE" "USES;UI_USES" ${ARGN})

    set(door ${PROJECT_BINARY_DIR}/rooms/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${door}/${name} SYMBOLIC)

    file(GLOB_RECURSE rules CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${name}/*.cpp)
    list(FILTER rules EXCLUDE REGEX "/main\\.cpp$")
    set(windows ${rules})
    list(FILTER rules EXCLUDE REGEX "/ui/")
    list(FILTER windows INCLUDE REGEX "/ui/")

    brevana_library(${name} "${rules}" ${ROOM_ABOVE})
    target_include_directories(${name} INTERFACE ${door})
    brevana_library(${name}_ui "${windows}" ${name})
    if(ROOM_ABOVE)
        brevana_hand_up(${name}_ui ${ROOM_ABOVE}_ui)
    endif()
    if(rules)
        target_include_directories(${name} PRIVATE ${door})
        target_link_libraries(${name} PRIVATE ${ROOM_USES})
    endif()
    if(ROOM_UI_USES)
        brevana_hand_up(${name}_ui ${ROOM_UI_USES})
    endif()
endfunction()

# A half without sources still passes on what lies below it.
function(brevana_library target sources)
    if(sources)
        add_library(${target} STATIC ${sources})
    else()
        add_library(${target} INTERFACE)
    endif()
    if(ARGN)
        brevana_hand_up(${target} ${ARGN})
    endif()
endfunction()

function(brevana_hand_up target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_link_libraries(${target} INTERFACE ${ARGN})
    else()
        target_link_libraries(${target} PUBLIC ${ARGN})
    endif()
endfunction()
