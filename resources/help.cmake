# The help page lives in the program folder: next to the tesmira executable in the build tree,
# and in share/tesmira when installed.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Help.htm ${CMAKE_BINARY_DIR}/app/Help.htm COPYONLY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/Help.htm DESTINATION ${CMAKE_INSTALL_DATADIR}/tesmira)
