# Installing the game as a desktop game (programs in bin/, data in share/orvik/, the menu entry,
# icons and AppStream metadata), and the Debian package CPack builds from that install.
include(GNUInstallDirs)

set(ORVIK_APP_ID org.orvik.Orvik)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS orvik orvik-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvik)
install(FILES ${PACKAGING_DIR}/${ORVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${ORVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_DIR}/${ORVIK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PACKAGING_DIR}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ORVIK_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "The Orvik developers")
set(CPACK_PACKAGE_CONTACT "The Orvik developers <orvik@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle farming game on three farms")
set(CPACK_PACKAGE_DESCRIPTION "Grow crops, fertilise them with compost, run factories and sell your goods
through the shop's cart on the farm, the plane and the cave. An idle game made for
touch screens, played here with the mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link come from dpkg-shlibdeps; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji")
include(CPack)
