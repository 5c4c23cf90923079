#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: packages
# already installed are skipped, and apt is not touched when nothing is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkgconf ccache git
  # the faster linker the build uses when present
  lld
  libxml2-dev rapidjson-dev libfmt-dev libkissfft-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # audio tools the tests use to cross-check written files
  sox ffmpeg
  # xmllint, to cross-check written documents against their schema
  libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
