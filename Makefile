# Two commands set everything up on a fresh Debian 12 machine: `make play` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
SANITIZE ?=
ifeq ($(SANITIZE),1)
  BUILD := build-sanitize
  CMAKE_FLAGS += -DGW_SANITIZE=ON
endif
# WERROR=1: compiler warnings are errors (CI builds so); WERROR=0 turns it off again in the same folder.
ifneq ($(WERROR),)
  CMAKE_FLAGS += -DGW_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)
endif

PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev \
           libcairo2-dev libgtest-dev lame \
           libgl1-mesa-dri libegl-mesa0 libegl1 libgles2 default-jdk-headless maven clang-format

.PHONY: all deps configure build play test screenshots soak assets-sheet voices bench android-configure-check \
        format format-check clean

# `make soak`: events of the long random-play soak and its first seed.
N    ?= 200000
SEED ?= 1

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing Debian packages. Run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The display is checked first: without one there is nothing to open, so nothing is built.
play:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): cannot open the game window."; \
	  echo "Headless runs work anyway: make build, then $(BUILD)/glitter --headless --seconds 5 --screenshot out.png"; \
	  echo "(relative screenshot paths land in $(BUILD)/screenshots/, see --output-dir)"; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	$(BUILD)/glitter

test: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS)

# The play scripts that take pictures, run again; the pictures land in $(BUILD)/screenshots/ for review.
screenshots: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS) -L screenshots
	@echo "Screenshots in $(BUILD)/screenshots/"

# Failing runs keep their scripts in $(BUILD)/soak-long/failures (each replays alone).
soak: build
	SDL_AUDIODRIVER=dummy sh tests/soak/soak.sh $(BUILD)/glitter $(BUILD)/assets $(BUILD)/soak-long $(N) $(SEED) $(JOBS)

assets-sheet: configure
	cmake --build $(BUILD) --target assets-sheet -j$(JOBS)

# The spoken clips in assets/voices/, made again by the neural voice (Piper, in a venv under
# $(BUILD)/voices; needs python3-venv and the network) and checked to repeat byte for byte.
# VOICE_ENGINE=espeak-ng makes them with the fallback voice. The ordinary build only copies the clips.
VOICE_ENGINE ?= piper
voices:
	sh tools/voices/make_voices.sh $(BUILD)/voices $(VOICE_ENGINE)

bench: build
	$(BUILD)/glitter --headless --bench

# The Android branch of the build configured against real source checkouts of the versions that
# host/android/gradle.properties pins, with this machine's compiler standing in for the NDK's (Gradle and
# the NDK are not needed): prints each thing it checked, fails naming what did not hold.
android-configure-check: configure
	@if [ -z "$(SDL2_DIR)" ] || [ -z "$(SDL2MIXER_DIR)" ] || [ -z "$(LIBPNG_DIR)" ]; then \
	  echo "Usage: make android-configure-check SDL2_DIR=<SDL checkout> SDL2MIXER_DIR=<SDL_mixer checkout> LIBPNG_DIR=<libpng checkout>"; \
	  exit 1; \
	fi
	@cmake -DSOURCE=$(CURDIR) -DBINARY=$(abspath $(BUILD))/android-configure-check -DHOST_BUILD=$(abspath $(BUILD)) \
	  -DPINNED=ON -DSDL2_DIR=$(abspath $(SDL2_DIR)) -DSDL2MIXER_DIR=$(abspath $(SDL2MIXER_DIR)) \
	  -DLIBPNG_DIR=$(abspath $(LIBPNG_DIR)) -P tests/android/check_android_configure.cmake

# The tree's own C++ sources (build folders are not among them).
FORMAT_SOURCES = $(shell find engine app bridge scenes hud levels root host tests tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

format:
	clang-format -i $(FORMAT_SOURCES)

# Fails, naming each place, when `make format` would change a file.
format-check: deps
	clang-format --dry-run --Werror $(FORMAT_SOURCES)

clean:
	rm -rf build build-sanitize
