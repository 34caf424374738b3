#!/usr/bin/env bash
# package.sh [build-dir]: installs what is missing, builds the program with Debian's
# flags for packages (optimised and hardened) into build-dir (build/package by default)
# and makes its Debian package there with CPack, zuhost_<version>_<architecture>.deb,
# which lintian then checks: an error fails the script.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$here/build/package}
"$here/scripts/setup.sh"

cd "$here" # dpkg-buildflags maps the source folder's paths from here
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
ldflags=$(dpkg-buildflags --get LDFLAGS)
"$here/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=None -DZU_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
(cd "$dir" && cpack -G DEB)

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
deb="$dir/zuhost_${version}_$(dpkg --print-architecture).deb"
lintian --pedantic "$deb"
echo "$deb"
