# vuridod_add_library(<name> [OBJECT] [PUBLIC <dependency>...] [PRIVATE <dependency>...])
#
# Makes a shared library of every source below the current folder and the forms in forms/<name>.
# With OBJECT it leaves the objects unlinked, for a target that links them in its own way.
function(vuridod_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECT" "" "PUBLIC;PRIVATE")
    set(forms ${PROJECT_SOURCE_DIR}/forms/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h ${forms}/*.ui)

    if(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} SHARED ${sources})
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
        install(TARGETS ${name} LIBRARY DESTINATION lib)
        install(DIRECTORY ./ DESTINATION include/vuridod/${name} FILES_MATCHING PATTERN *.h)
    endif()

    # Includes are written from the library's name, so its parent folder is the include path.
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${name} PUBLIC ${parent})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    if(EXISTS ${forms})
        set_target_properties(${name} PROPERTIES
            AUTOUIC ON AUTOUIC_SEARCH_PATHS ${forms} AUTOUIC_OPTIONS --no-autoconnection)
    endif()
    if(name STREQUAL "zaruvi")
        target_precompile_headers(${name} PRIVATE <QImage> <QObject> <QString> <condition_variable> <thread>)
    else()
        target_precompile_headers(${name} PRIVATE <QtWidgets>)
    endif()
    add_dependencies(product ${name})
endfunction()
