# `cmake --install` puts the two programs, their menu entries and the icon in place; `cpack` makes the Debian package.
include(GNUInstallDirs)

install(TARGETS auturnrecp launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/auturnrecp.desktop packaging/auturnrecp-launcher.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/auturnrecp.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME auturnrecp)
set(CPACK_PACKAGE_CONTACT "auturnrecp maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns invoice records into Taiwanese e-invoice messages")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Turns the invoice records in dBASE-format tables into MIG 3.1 e-invoice messages\n"
    "(C0401, C0501, D0401, D0501, E0402), unattended on a schedule or by hand, and looks\n"
    "after the invoice-number ranges. Around it lie the forms, printing, report and\n"
    "data-entry framework that the business's other programs share.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# The libraries that the programs link come from dpkg-shlibdeps; these are the ones Qt and the programs load or
# start by name: the screen and picture plugins, the font, the icons, the stock dialog texts, xdg-open, and the
# certificates of the platform's web service.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, fonts-wqy-zenhei, breeze-icon-theme, qt6-translations-l10n, xdg-utils, ca-certificates")
# SQL Server is reached through Qt's ODBC driver and FreeTDS.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc, tdsodbc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio-utils | pipewire-bin | alsa-utils, fcitx5 | ibus")
include(CPack)
