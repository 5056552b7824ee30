# The Debian package: `cpack -G DEB` in the build folder makes lavior_<version>_<arch>.deb with
# the programs, the help document, icons, menu entry, metainfo and manual pages under /usr.
set(CPACK_PACKAGE_NAME lavior)
set(CPACK_PACKAGE_VENDOR "AO KORDAN")
set(CPACK_PACKAGE_CONTACT "Lavior developers <lavior@kordan.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thickness of thermal insulation made of mineral-wool mats")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Lavior computes the thickness of a thermal-insulation layer of LAVIOR\n\
mineral-wool mats for pipelines and flat surfaces in five modes: by the\n\
normative heat-flux density, against condensation, for a prescribed surface\n\
temperature, against freezing of standing water and for the two pipes of a\n\
heating network in an underground channel. It prints a one-page A4 report.\n\
The package also holds lavior-calc, which computes whole lists of pipelines\n\
from CSV or XLSX files. The program speaks Russian.")
# The libraries come from dpkg-shlibdeps; what the programs load at run time without linking
# it comes here: the platform plugins (the window), Qt's Russian texts (the print dialog) and
# the font the window is laid out in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")

include(CPack)
