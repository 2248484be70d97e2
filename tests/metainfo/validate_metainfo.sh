#!/usr/bin/env bash
# Runs appstreamcli's validator (offline, pedantic) on a metainfo file or an
# installed tree and takes its verdict, with one finding excused: the project
# has no homepage and publishes no address, so it cannot name one, and
# AppStream 1.0 fails a component without a homepage url
# (url-homepage-missing, a warning). A failed validation passes only when
# that is its one and only finding, whatever the level of the others; a
# validation the validator passes stands.
#
# Usage: validate_metainfo.sh validate <metainfo file>
#        validate_metainfo.sh validate-tree <root of an installed tree>
# Exit codes: 0 passed, 1 failed. A missing appstreamcli is a failure that
# names it.

set -u

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command=${1:?usage: validate_metainfo.sh validate|validate-tree <path>}
path=${2:?usage: validate_metainfo.sh validate|validate-tree <path>}
case "$command" in
    validate | validate-tree) ;;
    *) fail "unknown command $command; give validate or validate-tree" ;;
esac
command -v appstreamcli >/dev/null 2>&1 ||
    fail "appstreamcli is not installed; validating the metainfo needs it (Debian package appstream)"
[ -e "$path" ] || fail "no $path to validate"

output=$(appstreamcli "$command" --no-net --pedantic "$path" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] && { echo "PASS"; exit 0; }

# Each finding is a line "<level letter>: <component>:<line>: <tag> ...".
excused='^ *W: [^ ]+:~: url-homepage-missing$'
findings=$(printf '%s\n' "$output" | grep -E '^ *[A-Z]: ')
others=$(printf '%s\n' "$findings" | grep -Ev "$excused")
if [ -n "$others" ]; then
    printf '%s\n' "$others" | sed 's/^ */not excused: /' >&2
    fail "appstreamcli $command rejects $path (exit code $status)"
fi
[ "$(printf '%s\n' "$findings" | grep -cE "$excused")" -eq 1 ] ||
    fail "appstreamcli $command rejects $path (exit code $status) with no finding it names"
echo "PASS (the missing homepage excused: the project has none)"
exit 0
