#!/bin/sh
# The game core links no window toolkit and no audio library: everything outside goes
# through the Host interface.
core=$1
hits=$(grep -rn -E '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|SDL)' "$core")
if [ -n "$hits" ]; then
    echo "The core includes platform headers:"
    echo "$hits"
    exit 1
fi
exit 0
