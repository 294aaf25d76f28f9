#!/usr/bin/env bash
# Signs files of the Windows build (korvalis.exe, the MSI) with the code-signing
# certificate of a school or a publisher, in place, with osslsigncode:
#
#   KORVALIS_SIGN_PFX=certificate.pfx KORVALIS_SIGN_PASSWORD=... \
#     bash scripts/windows-sign.sh FILE...
#
# KORVALIS_SIGN_TIMESTAMP names a timestamp server (RFC 3161, the one the
# certificate's issuer gives), so that the signature stays valid after the
# certificate expires; without it there is no timestamp. scripts/windows.sh
# runs this for the exe and the MSI when KORVALIS_SIGN_PFX is set. The
# password is read from the environment, never from the command line, where
# other users of the machine could see it.
set -euo pipefail

pfx=${KORVALIS_SIGN_PFX:?KORVALIS_SIGN_PFX names no certificate (.pfx)}
[ -f "$pfx" ] || { echo "no certificate: $pfx" >&2; exit 1; }
url=${KORVALIS_PUBLISHER_URL:-https://korvalis.example.org/}
timestamp=()
[ -n "${KORVALIS_SIGN_TIMESTAMP:-}" ] && timestamp=(-ts "$KORVALIS_SIGN_TIMESTAMP")

for file in "$@"; do
  signed=$(mktemp "$file.XXXXXX")
  rm -f "$signed"
  printf '%s' "${KORVALIS_SIGN_PASSWORD:-}" |
    osslsigncode sign -pkcs12 "$pfx" -readpass - -h sha256 -n Korvalis -i "$url" "${timestamp[@]}" \
      -in "$file" -out "$signed" >/dev/null
  mv "$signed" "$file"
  echo "signed: $file" >&2
done
