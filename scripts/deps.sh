#!/usr/bin/env bash
# Installs, by Debian package name, what building, testing and benchmarking
# Tallyra needs. Quiet and quick when everything is there; touches apt only
# when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  ccache
  libtesseract-dev libleptonica-dev tesseract-ocr-script-jpan
)
# A script that needs more (install.sh: the icon renderer) names it here.
packages+=("$@")

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
  # The Japanese language model serves where the script model is not to be had.
  if [ "$p" = tesseract-ocr-script-jpan ] && installed tesseract-ocr-jpn; then
    continue
  fi
  installed "$p" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
for i in "${!missing[@]}"; do
  if [ "${missing[$i]}" = tesseract-ocr-script-jpan ] &&
    ! apt-cache policy tesseract-ocr-script-jpan | grep -q 'Candidate: [0-9]'; then
    missing[$i]=tesseract-ocr-jpn
  fi
done
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "Installed."
