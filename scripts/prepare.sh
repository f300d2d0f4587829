# What ./play and ./check do first. Source it; it sets $root.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the likes of scripts/packages.txt yourself." >&2
    return
  fi
  local missing
  mapfile -t missing < <(comm -23 \
    <(grep -vE '^(#|$)' "$root/scripts/packages.txt" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ ${#missing[@]} -gt 0 ] || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Some of the Debian packages in scripts/packages.txt are missing. Installing them needs root," >&2
      echo "and there is no sudo here." >&2
      say_how_to_install "${missing[@]}"
    fi
    as_root=(sudo "${as_root[@]}")
  fi

  echo "Installing ${missing[*]}" >&2
  if ! { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "Could not install those packages." >&2
    say_how_to_install "${missing[@]}"
  fi
}

# Says how to install the packages by hand, and stops.
say_how_to_install() {
  echo "As root, run" >&2
  echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
  echo "and then $0 again." >&2
  exit 1
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
  ninja -C "$folder" "$@"
}
