# The program finds its resources and its video plug-in relative to itself, so the folders below are fixed.
install(TARGETS burraco RUNTIME DESTINATION bin)
install(TARGETS burraco-video LIBRARY DESTINATION lib/burraco)
install(DIRECTORY ${BURRACO_RESOURCE_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/burraco.desktop DESTINATION share/applications)
install(FILES ${BURRACO_RESOURCE_DIR}/TablePreview/Brand/emblem.png DESTINATION share/pixmaps RENAME burraco.png)
