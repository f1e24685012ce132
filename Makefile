# The two commands of the README, plus the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps clean screenshot catalog fuzz install anleitung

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

# The README's pictures, drawn offscreen: the main window with a wall of ten
# stones by the placing test, a layer plan by the layer test.
screenshot: build
	QT_QPA_PLATFORM=offscreen Q3D_BILDSCHIRMFOTO=$(CURDIR)/docs/screenshot.png $(BUILD)/modell_test AWallOfTenStones
	QT_QPA_PLATFORM=offscreen Q3D_LAGEPLANFOTO=$(CURDIR)/docs/lageplan.png $(BUILD)/lagen_test PictureForTheReadme

# Installs the program, its desktop entry, icon, MIME types and man page
# (cmake --install; PREFIX=/usr/local unless given).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The README's picture of an instruction page: a layer of the example building.
anleitung: build
	$(BUILD)/quirlo3d --instructions $(BUILD)/Gartenhaus.pdf docs/Gartenhaus.q3d
	pdftoppm -f 3 -l 3 -r 90 -png -singlefile $(BUILD)/Gartenhaus.pdf docs/anleitung

# The README's picture of every stone type, drawn by the catalog picture test.
catalog: build
	QT_QPA_PLATFORM=offscreen Q3D_KATALOGBILD=$(CURDIR)/docs/catalog.png $(BUILD)/katalog_bild_test

bench: build
	$(BUILD)/q3d_bench

# Fuzzes both file readers with address and undefined-behaviour sanitizers
# (clang and libFuzzer; `make test` does not need them). New inputs gather
# in $(FUZZ_BUILD)/korpus, a crashing input lands in $(FUZZ_BUILD)/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
fuzz:
	@tools/install-deps fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ3D_APP=OFF -DQ3D_FUZZ=ON \
		-DQ3D_SANITIZE=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined" >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target dateien_fuzz
	mkdir -p $(FUZZ_BUILD)/korpus
	$(FUZZ_BUILD)/dateien_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -artifact_prefix=$(FUZZ_BUILD)/ \
		$(FUZZ_BUILD)/korpus tests/data/dateien tests/data/dateien/fuzz

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
