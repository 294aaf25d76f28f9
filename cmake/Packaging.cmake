# Debian package of the installed tree: `cmake --build build --target package`
# or `cd build && cpack -G DEB` writes korvalis_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalis)
set(CPACK_PACKAGE_VENDOR "Korvalis developers")
set(CPACK_PACKAGE_CONTACT "Korvalis developers <korvalis@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching aid showing how two travelling waves add up")
set(CPACK_PACKAGE_DESCRIPTION
  "Korvalis shows two sine waves travelling across a window, each with its own\n"
  "amplitude, wavelength, phase and speed, and a third trace with their sum.\n"
  "The waves move towards each other or in the same direction and can be\n"
  "stopped or stepped by hand. The program's texts are Czech.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps; Qt loads its platform plugins,
# its own Czech texts and the window's font at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
# The sound library comes with the shared libraries; the probe's sound plays
# through a sound server, which a desktop has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")

include(CPack)
