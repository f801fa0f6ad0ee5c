# Tabellan developer commands. Every target first installs the package groups
# it needs and this machine lacks (scripts/install-deps): building and
# installing need the build group only, running adds the run group, the
# tests, benchmarks, fuzzing and packaging add their own.
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 40
JOBS        ?= $(shell nproc)
DEPS        ?= all

export QT_QPA_PLATFORM ?= offscreen

.PHONY: all deps build test run bench fuzz format screenshots install deb clean

all: build

# $(call compile,GROUPS): installs GROUPS, configures and builds $(BUILD).
define compile
	@scripts/install-deps $(1)
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
endef

# `make deps DEPS="build test"` installs the named groups (default: all).
deps:
	@scripts/install-deps $(DEPS)

build:
	$(call compile,build)

install:
	$(call compile,build)
	@cmake --install $(BUILD)

run:
	$(call compile,build run)
	@scripts/run-demo $(BUILD)

test:
	$(call compile,build run test)
	@ctest --test-dir $(BUILD) --output-on-failure --timeout 600 -j $(JOBS)

bench:
	$(call compile,build run bench)
	@scripts/run-bench $(BUILD)

screenshots:
	$(call compile,build run)
	@scripts/screenshots $(BUILD)

fuzz:
	@scripts/install-deps build fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTABELLAN_FUZZ=ON -DTABELLAN_ENGINE_ONLY=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@scripts/run-fuzz $(BUILD)-fuzz $(FUZZ_SECONDS)

# The Debian packages, from a copy of the tree, into $(BUILD)/deb.
deb:
	@scripts/install-deps build package
	@scripts/make-deb $(BUILD) $(JOBS)

format:
	@scripts/install-deps format
	@find engine cli platform resources widgets editing settings export catalogue shell app server tests bench fuzz \
		-name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	@rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
