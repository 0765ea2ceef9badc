# The everyday commands. Each does all the set-up it needs; the build itself is CMake's.
JOBS ?= $(shell nproc)
EXAMPLE ?= examples/bracket.transcript

.PHONY: test run sanitize bench fuzz install-check format packages

test: build-dev
	ctest --preset dev -j $(JOBS)

run: build-dev
	build/dev/bin/kestrale replay $(EXAMPLE)

sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS)

bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target kqbench
	build/release/bin/kqbench

install-check: build-dev
	scripts/check-install

fuzz: packages
	scripts/fuzz

format: packages
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs -P $(JOBS) -n 50 clang-format -i

packages:
	@scripts/install-packages

build-%: build/%/build.ninja
	cmake --build --preset $* -j $(JOBS)

.PRECIOUS: build/%/build.ninja
build/%/build.ninja: | packages
	cmake --preset $*
