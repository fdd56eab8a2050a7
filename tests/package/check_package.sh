#!/usr/bin/env bash
# Builds and checks the Debian package. Usage: check_package.sh STEP BUILD_DIR VERSION
#   build     makes build/package/vostrelin_VERSION_ARCH.deb with CPack
#   contents  the package lists the programs, menu entries, icons, metainfo and manual pages
#   validate  its menu entries and metainfo pass desktop-file-validate and appstreamcli
#   lintian   lintian finds no error in it
#   runs      unpacked into a scratch folder, both programs answer --version and --help
set -euo pipefail
step=$1
build=$2
version=$3
deb="$build/package/vostrelin_${version}_$(dpkg --print-architecture).deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unpack() { dpkg-deb -x "$deb" "$scratch"; }

metainfo=usr/share/metainfo/example.vostrelin.Vostrelin.metainfo.xml
case $step in
build)
  rm -rf "$build/package"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/package"
  test -f "$deb" || { echo "missing: $deb" >&2; exit 1; }
  ;;
contents)
  listing=$(dpkg-deb -c "$deb")
  missing=0
  for path in usr/bin/vostrelin usr/bin/vostrelin-class \
    usr/share/applications/vostrelin.desktop usr/share/applications/vostrelin-supervisor.desktop \
    usr/share/icons/hicolor/scalable/apps/vostrelin.svg \
    usr/share/icons/hicolor/48x48/apps/vostrelin.png \
    usr/share/icons/hicolor/256x256/apps/vostrelin.png \
    "$metainfo" usr/share/man/man1/vostrelin.1.gz usr/share/man/man1/vostrelin-class.1.gz \
    usr/share/doc/vostrelin/copyright usr/share/doc/vostrelin/changelog.gz; do
    grep -q " \./$path\$" <<<"$listing" || { echo "not in the package: /$path" >&2; missing=1; }
  done
  # The programs need the forms' font and the libraries they link.
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in fonts-wine libqt6widgets6 libc6; do
    grep -q "$package" <<<"$depends" || { echo "Depends lacks $package: $depends" >&2; missing=1; }
  done
  exit $missing
  ;;
validate)
  unpack
  desktop-file-validate "$scratch"/usr/share/applications/*.desktop
  grep -qx "Exec=vostrelin S --home" "$scratch/usr/share/applications/vostrelin-supervisor.desktop"
  appstreamcli validate --no-net "$scratch/$metainfo"
  grep -q "<release version=\"$version\"" "$scratch/$metainfo"
  ;;
lintian)
  lintian --fail-on error --tag-display-limit 0 "$deb"
  ;;
runs)
  unpack
  test "$("$scratch/usr/bin/vostrelin" --version)" = "vostrelin $version"
  "$scratch/usr/bin/vostrelin-class" --help | grep -q "create"
  "$scratch/usr/bin/vostrelin-class" --version | grep -qx "vostrelin-class $version"
  ;;
*)
  echo "unknown step: $step" >&2
  exit 2
  ;;
esac
