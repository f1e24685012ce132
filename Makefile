# The two commands of the README, plus the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test check bench build deps clean screenshot catalog fuzz install uninstall deb symbole anleitung beispiel webseite foto soak soak-speicher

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

# While working: builds what changed and runs every test.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's pictures, drawn offscreen: the main window with a wall of ten
# stones by the placing test, a layer plan of the example building by the
# layer test, the window with the example's layer overview and "Verbrauch"
# by the window test, a building with the stones that would fall marked by
# the helpers' test.
screenshot: build
	QT_QPA_PLATFORM=offscreen Q3D_BILDSCHIRMFOTO=$(CURDIR)/docs/screenshot.png $(BUILD)/modell_test AWallOfTenStones
	QT_QPA_PLATFORM=offscreen Q3D_LAGEPLANFOTO=$(CURDIR)/docs/lageplan.png $(BUILD)/lagen_test PictureForTheReadme
	QT_QPA_PLATFORM=offscreen Q3D_HANDBUCHFOTO=$(CURDIR)/docs/handbuch.png $(BUILD)/fenster_alltag_test TheManualOpensSearchesAndListsOnlyKeysThatExist
	QT_QPA_PLATFORM=offscreen Q3D_FENSTERFOTOS=$(CURDIR)/docs $(BUILD)/fenster_test EveryGridShowsItsWholeText
	QT_QPA_PLATFORM=offscreen Q3D_STANDFOTO=$(CURDIR)/docs/standfestigkeit.png $(BUILD)/helfer_test StabilityMarksTheStonesThatWouldFall

# The example building docs/Gartenhaus.q3d written anew from its plan in
# tests/beispiel_test.cpp.
beispiel: build
	Q3D_BEISPIEL_SCHREIBEN=1 $(BUILD)/core_tests --gtest_filter='Example.*'

# Installs the program, its desktop entry, icons, MIME types, AppStream
# metainfo and man page (cmake --install; PREFIX=/usr/local unless given).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Takes away what the last `make install` put there (tools/deinstallieren.cmake).
uninstall:
	cmake --build $(BUILD) --target uninstall

# The Debian package quirlo3d_VERSION_ARCH.deb in $(BUILD), by CPack from
# the install rules; `lintian $(BUILD)/quirlo3d_*.deb` checks it.
deb: build
	cd $(BUILD) && cpack -G DEB

# The icon's PNG sizes, rendered anew from desktop/quirlo3d.svg.
symbole: deps
	tools/symbole-erzeugen

# The README's picture of an instruction page: a layer of the example building.
anleitung: build
	$(BUILD)/quirlo3d --instructions $(BUILD)/Gartenhaus.pdf docs/Gartenhaus.q3d
	pdftoppm -f 3 -l 3 -r 90 -png -singlefile $(BUILD)/Gartenhaus.pdf docs/anleitung

# The README's picture of the example building as a web page, at layer 6,
# taken by headless Chromium.
webseite: build
	$(BUILD)/quirlo3d --export-html $(CURDIR)/$(BUILD)/Gartenhaus.html docs/Gartenhaus.q3d
	profil=$$(mktemp -d) && chromium --headless --disable-gpu --enable-unsafe-swiftshader --no-first-run \
		--disable-background-networking --disable-component-update --disable-sync $$( [ "$$(id -u)" -eq 0 ] && echo --no-sandbox ) \
		--user-data-dir=$$profil --window-size=1200,700 --virtual-time-budget=5000 \
		--screenshot=$(CURDIR)/docs/webseite.png "file://$(CURDIR)/$(BUILD)/Gartenhaus.html#lage=6" 2>/dev/null; \
		rm -rf $$profil

# The README's photo of the example building beside its building view, the
# same part of both.
foto: build
	$(BUILD)/quirlo3d --image docs/ansicht.png --width 900 --height 680 docs/Gartenhaus.q3d
	$(BUILD)/quirlo3d --render docs/foto.png --quality hoch --width 900 --height 680 docs/Gartenhaus.q3d

# The README's picture of every stone type, drawn by the catalog picture test.
catalog: build
	QT_QPA_PLATFORM=offscreen Q3D_KATALOGBILD=$(CURDIR)/docs/catalog.png $(BUILD)/katalog_bild_test

bench: build
	$(BUILD)/q3d_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/q3d_fenster_bench

# Fuzzes both file readers with address and undefined-behaviour sanitizers
# (clang and libFuzzer; `make test` does not need them). It starts from the
# committed corpus tests/data/dateien/korpus; new inputs gather in
# $(FUZZ_BUILD)/korpus, a crashing input lands in $(FUZZ_BUILD)/. The test
# fuzz_korpus replays both corpora with any compiler (and CI with the
# sanitizers); `dateien_fuzz -merge=1 tests/data/dateien/korpus
# $(FUZZ_BUILD)/korpus` takes what is new into the committed one.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
fuzz:
	@tools/install-deps fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ3D_APP=OFF -DQ3D_FUZZ=ON \
		-DQ3D_SANITIZE=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined" >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target dateien_fuzz
	mkdir -p $(FUZZ_BUILD)/korpus
	$(FUZZ_BUILD)/dateien_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -artifact_prefix=$(FUZZ_BUILD)/ \
		$(FUZZ_BUILD)/korpus tests/data/dateien tests/data/dateien/fuzz tests/data/dateien/korpus

# The soak test, long: seeded random use of the core with every invariant
# checked after every step, for SOAK_SECONDS in SOAK_JOBS processes, each
# on seeds of its own; a failure prints its seed and how to replay it, and
# the run goes on with the next seed.
SOAK_SECONDS ?= 3600
SOAK_JOBS ?= 1
SOAK_START ?= $(shell date +%s)
soak: build
	@fehler=0; prozesse=""; \
	for j in $$(seq 1 $(SOAK_JOBS)); do \
	  Q3D_SOAK_START=$$(( $(SOAK_START) * 100 + j * 1000000000 )) Q3D_SOAK_SEKUNDEN=$(SOAK_SECONDS) Q3D_SOAK_WEITER=1 \
	    $(BUILD)/soak_test > $(BUILD)/soak-$$j.log 2>&1 & prozesse="$$prozesse $$!"; \
	done; \
	for p in $$prozesse; do wait $$p || fehler=1; done; \
	cat $(BUILD)/soak-*.log; exit $$fehler

# Leaks and growth: SOAK_STEPS steps of the soak test under the address and
# undefined-behaviour sanitizers, with the live heap between episodes at the
# start and at the end; the leak check runs when the program ends.
SAN_BUILD ?= build-san
SOAK_STEPS ?= 100000
soak-speicher: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQ3D_APP=OFF -DQ3D_SANITIZE=ON >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS) --target soak_test
	ASAN_OPTIONS=detect_leaks=1 Q3D_SOAK_SCHRITTE=$(SOAK_STEPS) Q3D_SOAK_SEKUNDEN=1000000 $(SAN_BUILD)/soak_test

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SAN_BUILD)
