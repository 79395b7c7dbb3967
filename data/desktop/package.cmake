# The Debian package CPack makes of the install tree (make package: a Release build, then
# cpack -G DEB). Its dependencies on the system's libraries are computed from the installed
# programs (dpkg-shlibdeps); the icons the windows take from the desktop's theme come from Adwaita.
# The menu, file-type and icon caches are brought up to date by the triggers of desktop-file-utils,
# shared-mime-info and the hicolor theme, on installing and on removing.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvane Kellith")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "organiser of sports tournaments (Marlenvik)")
set(CPACK_PACKAGE_DESCRIPTION "Marlenvik keeps a whole tournament in one file: days, locations and
fields; events, stages and draws; players, teams, clubs, officials and entries;
every match and score; payments and messages. It makes the draws, schedules the
matches, takes in the results, computes standings and final positions, and
prints draw sheets, score sheets, match cards and lists.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BKW_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BKW_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adwaita-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
