#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game, its data and its icon in build-deb/ with Debian's
# hardening flags, and packs them there as build-deb/boxyard_<version>_<arch>.deb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-deb"
# CMake takes compiler and linker flags from the environment when it first configures a folder.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
BOXYARD_TARGETS="boxyard_installable" "$root/scripts/build.sh" "$build" \
  -DCMAKE_BUILD_TYPE=Release -DBOXYARD_TESTS=OFF -DBOXYARD_BENCH=OFF
cd "$build"
cpack -G DEB
