# The Debian package, made by CPack from every install rule of the project:
#   cpack --config build/CPackConfig.cmake -B build/package   (or: cmake --build build --target package)
# gives vostrelin_<version>_<arch>.deb. The libraries it needs are found from the binaries
# (dpkg-shlibdeps); the forms' font comes from fonts-wine.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vostrelin)
set(CPACK_PACKAGE_VENDOR "The Vostrelin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of fluorescence lifetimes by photon counting")
# Lines of fewer than 80 characters, as the package's control file wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop teaching simulator of a physical-chemistry laboratory experiment:
the temperature behaviour of the fluorescence lifetime of a fluorophore in a
polymer, measured by time-correlated single-photon counting. A supervisor
creates session files; a student prepares a sample, records decays on a
simulated photon-counting spectrometer, fits lifetimes and exports a report.
vostrelin-class creates and marks a whole class of sessions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VOSTRELIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
include(CPack)
