# Sourced by the cases: the driver's own messages in the template form of the test
# formats (number and line, no wording), switched on from the environment variable that
# the driver reads its options from.
export QELC_OPTIONS="'--errformat=$QVR_ERR_FORMAT' '--warnformat=$QVR_WARN_FORMAT' '--msgformat=$QVR_MSG_FORMAT'"

# Prints a command, runs it with its messages joined to its output, and prints its status.
# A message reported before the format options are read (the rows that come first) is
# cut to its number too.
run() {
  echo "\$ $*"
  "$@" 2>&1 | sed -E 's/^\(([0-9]+)\) .*/(\1)/'
  echo "status ${PIPESTATUS[0]}"
}
