# What scripts/web.sh and scripts/windows.sh share to get what they need from
# Debian 12: the packages, as root or through sudo, and Debian's source of a
# package in the version installed for Linux. Sourced; it expects $cache
# (the folder of the built libraries and sources) and a log function.

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

has_deb_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/
}

# The same archive as the binary packages, so that the source matches them.
add_deb_src() {
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee /etc/apt/sources.list.d/korvalis-deb-src.sources >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/korvalis-deb-src.list >/dev/null
  fi
}

# Installs those of the packages named that are not installed yet, and adds
# the archive's deb-src entry where there is none (apt-get source needs it).
install_packages() {
  local missing=() p status updated=0
  for p in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
  done
  if ! has_deb_src; then
    log "adding the deb-src entry of the Debian archive"
    add_deb_src
    "${sudo[@]}" apt-get update -q
    updated=1
  fi
  [ ${#missing[@]} -eq 0 ] && return
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  [ $updated -eq 1 ] || "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Debian's source of package $1, of the version installed of package $3,
# unpacked once into $cache/$2 (both scripts use the same folders); prints
# its folder.
fetch_source() {
  local package=$1 src=$cache/$2 deb_version
  deb_version=$(dpkg-query -W -f='${Version}' "$3")
  mkdir -p "$src"
  if [ "$(cat "$src/.version" 2>/dev/null)" != "$deb_version" ]; then
    rm -rf "${src:?}"/*
    log "fetching the source of $package $deb_version"
    (cd "$src" && apt-get source -q "$package=$deb_version" >&2)
    echo "$deb_version" > "$src/.version"
  fi
  find "$src" -maxdepth 1 -mindepth 1 -type d | head -n1
}
