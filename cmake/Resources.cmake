# The programs look for their resources in ../share/burraco, in the build tree as in an installed one.
set(BURRACO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/burraco)

# Everything that writes into the resource folder is a dependency of this target.
add_custom_target(resources ALL)

function(burraco_copy_resource source destination outputs)
    set(output ${BURRACO_RESOURCE_DIR}/${destination})
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source}
                       COMMENT "Copying ${destination}")
    set(${outputs} ${${outputs}} ${output} PARENT_SCOPE)
endfunction()

set(copiedResources)
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
foreach(file IN LISTS shipped)
    burraco_copy_resource(${PROJECT_SOURCE_DIR}/resources/${file} ${file} copiedResources)
endforeach()

# The fonts travel with the app, so that every machine lays text out alike.
foreach(font Inter-Regular.otf Inter-Bold.otf DejaVuSans.ttf DejaVuSans-Bold.ttf EBGaramond12-Regular.otf
             EBGaramond12-Bold.otf)
    find_file(BURRACO_FONT_${font} ${font} REQUIRED NO_DEFAULT_PATH
              PATHS /usr/share/fonts/opentype/inter /usr/share/fonts/truetype/dejavu
                    /usr/share/fonts/opentype/ebgaramond)
    burraco_copy_resource(${BURRACO_FONT_${font}} Fonts/${font} copiedResources)
endforeach()

add_custom_target(copied-resources DEPENDS ${copiedResources})
add_dependencies(resources copied-resources)
