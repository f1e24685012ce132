# The two commands of the README, plus the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps clean screenshot

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quirlo3d

# Builds from scratch and runs every test.
test: deps
	rm -rf $(BUILD)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's picture of the main window, drawn offscreen by the start test.
screenshot: build
	QT_QPA_PLATFORM=offscreen Q3D_BILDSCHIRMFOTO=$(CURDIR)/docs/screenshot.png $(BUILD)/modell_test AWallOfTenStones

bench: build
	$(BUILD)/q3d_bench

clean:
	rm -rf $(BUILD)
