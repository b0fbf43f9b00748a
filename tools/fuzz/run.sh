#!/bin/sh
# Runs every fuzz target for a while: run.sh BUILD_FOLDER SECONDS [TARGET...]
# The corpora grow from run to run in BUILD_FOLDER/corpus. A finding is kept in BUILD_FOLDER/findings, and
# `BUILD_FOLDER/bin/fuzz-TARGET FILE` plays it again.
set -eu
build=$1
seconds=$2
shift 2
[ $# -gt 0 ] || set -- records save map server battle

# Short allocation stacks are much quicker. Playing a finding again gives the whole ones.
export ASAN_OPTIONS=malloc_context_size=2

for target; do
    log=$build/fuzz-$target.log
    mkdir -p "$build/corpus/$target" "$build/findings"
    if ! "$build/bin/fuzz-$target" -max_total_time="$seconds" -timeout=60 -max_len=20000 \
        -artifact_prefix="$build/findings/$target-" "$build/corpus/$target" > "$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    echo "$target: $(tail -n 1 "$log")"
done
