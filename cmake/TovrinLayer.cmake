# The program is built in layers, each a static library that links only the layers below it. A
# layer's headers are included as "<folder>/Name.h"; the repository's root is on no include path,
# so that a layer cannot compile against the headers of a layer above it either. Each layer
# instead sees a folder of its own in the build tree that holds a link to its source folder, and
# gets those of the layers below it through linking them.

# Compile definitions of the program's own code: every layer and the entry point, not the tests.
set(TOVRIN_LAYER_DEFINITIONS QT_NO_CAST_FROM_ASCII)

# tovrin_add_layer(<target> [FOLDER <folder>] LINKS <layers and Qt modules below it>...)
# Builds the folder's sources (the current one unless FOLDER names another) into <target>.
function(tovrin_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "LINKS")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(layer_FOLDER)
        set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${layer_FOLDER})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
    target_compile_definitions(${target} PRIVATE ${TOVRIN_LAYER_DEFINITIONS})

    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    set(view ${PROJECT_BINARY_DIR}/layer-headers/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()
