# Sourced by run.sh and test.sh: installs what is missing and builds.

# Usage: install_packages [PACKAGE...], by default those of packages.txt.
install_packages() {
  local wanted=("$@") missing=()
  ((${#wanted[@]})) || mapfile -t wanted <packages.txt
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ ! -f build/build.ninja ]]; then
      echo "This is not Debian or Ubuntu. Install your system's equivalents of these packages:" >&2
      printf '  %s\n' "${wanted[@]}" >&2
    fi
    return
  fi
  for package in "${wanted[@]}"; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The build for 64-bit ARM, the processor of phones, made on this machine and tested under user-mode emulation:
# Debian's cross compiler and emulator on the host, and the arm64 builds of the libraries of packages.txt in
# FOLDER/sysroot, apart from the host's, since some of them cannot be installed beside the host's own.
# Usage: prepare_arm64 FOLDER
prepare_arm64() {
  local folder
  folder=$(realpath -m "$1")
  if ! command -v apt-get >/dev/null; then
    echo "The arm64 build takes its compiler, emulator and libraries from Debian's packages." >&2
    return 1
  fi
  install_packages g++-aarch64-linux-gnu qemu-user-static
  local libraries
  mapfile -t libraries < <(grep -E '^lib|-dev$' packages.txt | grep -v -- '-bin$')
  local root=$folder/sysroot
  [[ $(cat "$root/.packages" 2>/dev/null) != "${libraries[*]}" ]] || return 0

  # apt resolves the dependencies as for an arm64 machine with nothing installed, from the host's own sources, in
  # folders of its own; the packages are then unpacked, not installed, so none of their scripts run.
  echo "Unpacking the arm64 libraries into $root" >&2
  local cache=$folder/packages
  rm -rf "$root" "$cache"
  mkdir -p "$root" "$cache/lists/partial" "$cache/archives/partial"
  : >"$cache/status"
  local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Dir::State::Lists="$cache/lists"
    -o Dir::State::status="$cache/status" -o Dir::Cache="$cache" -o Dir::Cache::archives="$cache/archives")
  ((EUID != 0)) || apt+=(-o APT::Sandbox::User=root)
  "${apt[@]}" update
  "${apt[@]}" install -y --download-only --no-install-recommends "${libraries[@]}" >/dev/null
  local package link
  for package in "$cache"/archives/*.deb; do
    dpkg-deb -x "$package" "$root"
  done
  # Links that name an absolute path would lead out of the sysroot.
  while IFS= read -r -d '' link; do
    ln -sfnr "$root$(readlink "$link")" "$link"
  done < <(find "$root" -type l -lname '/*' -print0)
  rm -rf "$cache"
  echo "${libraries[*]}" >"$root/.packages"
}

# Usage: build PRESET FOLDER [TARGET...]. In CI, warnings are errors.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING ${CI:+-DBRAMBLEKEEP_WERROR=ON} >/dev/null
  ninja -C "$folder" "$@"
}
