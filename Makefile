# Tabellan developer commands. Every target installs what is missing first.
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)

export QT_QPA_PLATFORM ?= offscreen

.PHONY: all deps configure build test run bench fuzz format screenshots install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	@scripts/run-demo $(BUILD)

bench: build
	@scripts/run-bench $(BUILD)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTABELLAN_FUZZ=ON -DTABELLAN_ENGINE_ONLY=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@scripts/run-fuzz $(BUILD)-fuzz $(FUZZ_SECONDS)

screenshots: build
	@scripts/screenshots $(BUILD)

install: build
	@cmake --install $(BUILD)

format:
	@find engine cli platform resources widgets editing settings export catalogue shell app server tests bench fuzz \
		-name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	@rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan
