# Sourced by run.sh and test.sh: installs what is missing and builds.

install_packages() {
  local wanted missing=()
  mapfile -t wanted <packages.txt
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

# Usage: build PRESET FOLDER [TARGET...]. In CI, warnings are errors.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING ${CI:+-DBRAMBLEKEEP_WERROR=ON} >/dev/null
  ninja -C "$folder" "$@"
}
