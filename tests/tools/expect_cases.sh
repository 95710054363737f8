# The case runner of the tool tests, sourced by them: expect NAME STATUS TEXT COMMAND... runs COMMAND and counts a
# failure in failures when its status is not STATUS (0 or 1) or its output lacks the line TEXT (when TEXT is given).
failures=0
expect() {
  local name=$1 status=$2 text=$3 output rc
  shift 3
  output=$("$@" 2>&1)
  rc=$?
  if [ "$rc" -ne "$status" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<< "$output"; }; then
    echo "FAILED: $name (status $rc, expected $status)"
    echo "$output"
    failures=$((failures + 1))
  fi
}
