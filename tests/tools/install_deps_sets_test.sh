#!/usr/bin/env bash
# tools/install-deps's package sets: the release set (what ./run and ./edit install through tools/release-tree) holds
# what the build and the programs need and none of the test servers, test libraries or test tools; the full set
# (./test) holds the release set and those; an unknown set is refused.
# Usage: install_deps_sets_test.sh INSTALL-DEPS
set -uo pipefail
install=$1
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

release=$("$install" --list release) || fail "--list release exits with $?"
full=$("$install" --list) || fail "--list exits with $?"
has() { grep -qx -- "$2" <<< "$1"; }

for p in cmake qt6-base-dev qt6-webengine-dev libicu-dev libcurl4-openssl-dev libc-ares-dev tidy nodejs hunspell-tools; do
  has "$release" "$p" || fail "the release set lacks $p"
done
for p in nginx dnsmasq-base libfcgi-bin libgtest-dev libgmock-dev libbenchmark-dev libgumbo-dev clang xvfb xclip \
  poppler-utils libxml2-utils lld; do
  has "$release" "$p" && fail "the release set holds the test package $p"
  has "$full" "$p" || fail "the full set lacks $p"
done
while read -r p; do
  has "$full" "$p" || fail "the full set lacks $p of the release set"
done <<< "$release"

"$install" --list bogus >/dev/null 2>&1 && fail "an unknown set is accepted"
"$install" --list release extra >/dev/null 2>&1 && fail "a second argument is accepted"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps sets: all cases passed"
