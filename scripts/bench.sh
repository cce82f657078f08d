#!/usr/bin/env bash
# Builds the benchmarks in their own release tree, makes their content set,
# and runs them pinned to one core: each figure is the median CPU time of the
# repetitions, with its ratio to the memcpy floor of the same run and whether
# its target is met. Extra arguments go to the benchmark program (for
# example --benchmark_filter=reload).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
dir=build-bench
bench/prepare.sh "$dir" halvorick_bench
# The last core this process may use.
core=$(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status | tr ',' '\n' | tail -n 1 | sed 's/.*-//')
exec taskset -c "$core" "$dir/halvorick_bench" --content="$dir/bench-content" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
