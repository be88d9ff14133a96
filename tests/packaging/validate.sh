#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass the freedesktop validators,
# and the man pages format without a warning. Exits 77 (skipped) when a
# validator is not installed: tools/packages.txt lists them.
set -euo pipefail
PACKAGING="$1"

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream groff:groff-base; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "skipped: ${tool%%:*} is not installed (Debian package ${tool##*:})"
        exit 77
    fi
done

status=0
for desktop in "$PACKAGING"/*.desktop; do
    echo "desktop-file-validate $desktop"
    desktop-file-validate "$desktop" || status=1
done
for metainfo in "$PACKAGING"/*.metainfo.xml; do
    echo "appstreamcli validate $metainfo"
    appstreamcli validate --no-net "$metainfo" || status=1
done
for page in "$PACKAGING"/*.1; do
    echo "groff -k -man -ww $page"
    warnings="$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)"
    if [[ -n "$warnings" ]]; then
        echo "$warnings"
        status=1
    fi
done
exit $status
