#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game, its data and its icon in build-deb/ with Debian's
# hardening flags, and packs them there as build-deb/boxyard_<version>_<arch>.deb, the program
# stripped as Debian strips it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-deb"
# Debian's flags, hardening included, given to CMake on every run: a folder configured before
# keeps them too.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
BOXYARD_TARGETS="boxyard_installable" "$root/scripts/build.sh" "$build" \
  -DCMAKE_BUILD_TYPE=Release -DBOXYARD_TESTS=OFF -DBOXYARD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cd "$build"
cpack -G DEB
