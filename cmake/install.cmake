# The desktop program: `cmake --install build --prefix /usr/local` puts
#   lib/zorbo-tangram/      the game and every file it reads, together (it looks beside itself)
#   bin/zorbo-tangram       a launcher on the PATH
#   share/applications/, share/metainfo/, share/icons/hicolor/<n>x<n>/apps/,
#   share/man/man6/zorbo-tangram.6
# With ZT_GAMES_LAYOUT (the Debian package) games get their own folders, as Debian's
# policy has it: lib/games/zorbo-tangram/ for the game and its data, and games/zorbo-tangram
# a relative link to the game (it finds its folder through the link's target).
option(ZT_GAMES_LAYOUT "Install into lib/games and games instead of lib and bin" OFF)
if(ZT_GAMES_LAYOUT)
  set(ZT_INSTALL_PROG_DIR lib/games/zorbo-tangram)
else()
  set(ZT_INSTALL_PROG_DIR lib/zorbo-tangram)
endif()

# The readme rides along in the program folder: the about box links to it.
configure_file(${CMAKE_SOURCE_DIR}/README.md ${ZT_PROG_DIR}/README.md COPYONLY)

install(TARGETS zorbo-tangram RUNTIME DESTINATION ${ZT_INSTALL_PROG_DIR})
# Globbed when installing, so data files that other parts of the build add are taken along.
install(DIRECTORY ${ZT_PROG_DIR}/ DESTINATION ${ZT_INSTALL_PROG_DIR}
  FILES_MATCHING
  PATTERN "pelm.dat"
  PATTERN "pelm.nam"
  PATTERN "b0.bmp"
  PATTERN "w[1-6].wav"
  PATTERN "*.HLP"
  PATTERN "README.md")

if(ZT_GAMES_LAYOUT)
  install(CODE [[
  set(zt_launcher "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/zorbo-tangram")
  message(STATUS "Installing: ${zt_launcher}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games")
  file(CREATE_LINK ../lib/games/zorbo-tangram/zorbo-tangram "${zt_launcher}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zt_launcher}")
]])
else()
  # The launcher is written at install time, so it names the prefix actually installed to.
  install(CODE [[
  set(zt_launcher "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/zorbo-tangram")
  message(STATUS "Installing: ${zt_launcher}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(WRITE "${zt_launcher}"
    "#!/bin/sh\nexec \"${CMAKE_INSTALL_PREFIX}/lib/zorbo-tangram/zorbo-tangram\" \"$@\"\n")
  file(CHMOD "${zt_launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zt_launcher}")
  ]])
endif()

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/zorbo-tangram.desktop
  DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/zorbo-tangram.metainfo.xml
  DESTINATION share/metainfo)
# Drawn by tools/mkicons at build time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/zorbo-tangram.6 DESTINATION share/man/man6)
