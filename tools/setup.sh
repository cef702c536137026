#!/bin/sh
# Installs what building, running and testing the game needs on Debian.
# Does nothing when everything is there already.
set -e
# clang and its sanitizer runtime build the sanitizer pass of ./test and the
# fuzz programs; lld links.
PACKAGES="build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld \
libsdl2-dev libx11-dev libgl1-mesa-dev libgl1-mesa-dri \
liblua5.1-0-dev libboost-dev libstb-dev libxmp-dev libgtest-dev libgmock-dev libbenchmark-dev \
fonts-dejavu-core xvfb xauth xdotool"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
