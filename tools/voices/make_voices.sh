#!/bin/sh
# `make voices`: remakes assets/voices/*.mp3 with the neural voice, in a Python venv of its own under
# WORK (which also keeps the downloaded voice), then makes every clip a second time in a new process
# and fails unless both runs give the same bytes. ENGINE espeak-ng is the fallback when Piper or its
# voice cannot be had; it needs only espeak-ng, sox, lame and python3.
#   make_voices.sh WORK [piper|espeak-ng]
set -eu
# No __pycache__ folders in the source tree.
export PYTHONDONTWRITEBYTECODE=1
work=$1
engine=${2:-piper}
here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets/voices

for tool in python3 sox lame; do
  command -v "$tool" > /dev/null || { echo "make voices needs $tool"; exit 1; }
done
fallback="The fallback voice is espeak-ng: make voices VOICE_ENGINE=espeak-ng"
case $engine in
  piper)
    venv=$work/venv
    if [ ! -x "$venv/bin/python" ]; then
      python3 -m venv "$venv" || { echo "Could not make a Python venv (python3-venv). $fallback"; exit 1; }
    fi
    "$venv/bin/pip" install --quiet -r "$here/requirements.txt" ||
      { echo "Piper could not be installed from PyPI. $fallback"; exit 1; }
    python=$venv/bin/python
    ;;
  espeak-ng)
    command -v espeak-ng > /dev/null || { echo "the fallback voice needs espeak-ng"; exit 1; }
    python=python3
    ;;
  *)
    echo "unknown voice engine $engine (piper or espeak-ng)"
    exit 2
    ;;
esac

"$python" "$here/make_voices.py" --engine "$engine" --work "$work" --out "$out" ||
  { [ "$engine" = piper ] && echo "The neural voice could not be had. $fallback"; exit 1; }
"$python" "$here/make_voices.py" --engine "$engine" --work "$work" --out "$out" --check
