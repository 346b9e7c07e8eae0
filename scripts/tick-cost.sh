#!/usr/bin/env bash
# Counts the instructions of the plug-in's tick in each benchmark case with callgrind, next to
# those of its floor (the same native calls replayed into the same quiet host), and fails when a
# case costs more than 1.3 times its floor or a steady tick allocated. The counts are exact and
# do not move with the machine's load.
#
# One case is held against an idle tick instead: "step", the tick that changes a setting (the
# settings text changed in memory and handed to the keeper, about 12 idle ticks, most of it the
# allocations of the text's update as the counting allocator and callgrind see them); it fails
# above 15 idle ticks, so that a change that makes it dearer shows.
#
#     scripts/tick-cost.sh [kronavell_tick_cost binary] [ticks per case]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/linux/bench/kronavell_tick_cost}
ticks=${2:-1000}
goal=1.3
if [[ ! -x $binary ]]; then
    scripts/install-deps.sh
    cmake --preset linux >/dev/null
    cmake --build --preset linux --target kronavell_tick_cost
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/counts" \
        "$binary" "$ticks" 2>"$out/valgrind.log"; then
    cat "$out/valgrind.log" >&2
    exit 1
fi

# Every dump names its case in its "desc: Trigger: Client Request: NAME" line and holds the
# instructions counted since the dump before in its "summary:" (or "totals:") line.
for dump in $(printf '%s\n' "$out"/counts.* | sort -V); do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    count=$(sed -n 's/^\(summary\|totals\): \([0-9]*\).*/\2/p' "$dump" | head -n 1)
    echo "$name $count"
done | awk -v ticks="$ticks" -v goal="$goal" '
    # Cases in the order the program counted them.
    {
        split($1, part, "/")
        if (!(part[2] in seen)) { seen[part[2]] = 1; cases[++n] = part[2] }
        count[$1] += $2
    }
    END {
        printf "%-8s %16s %16s %8s   (goal: at most %.1f x the floor)\n",
               "case", "tick instr.", "floor instr.", "ratio", goal
        failed = n == 0
        for (i = 1; i <= n; ++i) {
            c = cases[i]
            tick = count["tick/" c]; floor = count["floor/" c]
            if (tick == "" || floor == "" || floor == 0) {
                printf "%-8s no count\n", c; failed = 1; continue
            }
            ratio = tick / floor
            limit = c == "step" ? 15 : goal
            per = c == "step" ? int(ticks / 10) : ticks
            if (per < 1) per = 1
            verdict = ratio <= limit ? "within the goal" : "ABOVE THE GOAL"
            if (ratio > limit) failed = 1
            printf "%-8s %16.0f %16.0f %8.3f   %s%s\n", c, tick / per, floor / per, ratio, verdict,
                   c == "step" ? sprintf(" (of %d x an idle tick)", limit) : ""
        }
        exit failed
    }'
