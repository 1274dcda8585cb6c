# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The two entry points of the README: `make run` and `make test`. Each
# build folder is a preset of CMakePresets.json: build/ (default),
# build-asan/, build-fuzz/ and build-bench/.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

# What `deps` installs (a set of tools/install-deps) and whether the tests
# are built: playing needs no test tool, every other target has them all.
DEPS = dev
TESTING = ON
run: DEPS = play
run: TESTING = OFF
deb: DEPS = package

.PHONY: run test deps configure build deb

run: build
	build/ui/app/tarvo

test: build
	ctest --preset default -j $(JOBS)

build: configure
	cmake --build --preset default -j $(JOBS)

configure: deps
	cmake --preset default -DTARVO_WERROR=$(WERROR) -DBUILD_TESTING=$(TESTING)

deps:
	tools/install-deps $(DEPS)

# The Debian packages as a packager builds them, by dpkg-buildpackage from
# debian/, checked by lintian; the results land in DEB_OUT.
DEB_OUT ?= build-deb
deb: deps
	tools/build-deb $(DEB_OUT) $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# but the package builds (labelled slow): they build the package, as under
# make test, and nothing of this build.
# The asan preset runs the build and the tests with leak detection on and
# three leaks of the libraries suppressed, by name, each with its version
# and cause in tests/shell/lsan_suppressions.txt: Qt 6.4's accessibility
# bridge never frees its copies of the key events it sent to a listening
# assistive technology that did not answer in time (shell.listener_play
# plays a game under such a listener); fontconfig 2.14 leaks while it
# parses some configurations; and libdbus 1.14 keeps a connection's buffer
# to the end.
.PHONY: sanitize fuzz
sanitize: deps
	cmake --preset asan -DTARVO_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# A fixed-time run of the engine fuzzer from the corpus in the repo. What it
# finds is written to build-fuzz/, never into the repo.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	mkdir -p build-fuzz/corpus
	build-fuzz/tests/fuzz/engine_fuzzer -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
		build-fuzz/corpus tests/fuzz/corpus

# Debian's build flags as dh hands them to CMake, the preprocessor's among
# the compiler's, for a build that is measured as the package runs. CMake
# reads them when it first configures a folder.
DEB_FLAGS = CXXFLAGS="$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" LDFLAGS="$$($(BUILDFLAGS) LDFLAGS)"
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get

# Engine speed, then start-up time and memory against its floors (dialogs
# made the usual Qt way: empty, with a line of text, and as large as the
# game's window with its menus, loading image plugins or not), on a
# virtual X display with a session bus, as a desktop would run the game;
# then each one's instructions to its first frame under callgrind, in each
# of BENCH_LANGUAGES that the tree has a translation for, every floor
# showing its texts in the same language.
# The start-up runs are pinned to BENCH_CPUS (by default the last two), so
# that the scheduler does not move them between cores mid-run, and in
# English, whose menu letters the bench types, whatever the desktop's language.
BENCH_CPUS ?= $(shell n=$$(nproc); if [ $$n -gt 2 ]; then echo $$((n - 2))-$$((n - 1)); else echo 0-$$((n - 1)); fi)
BENCH_LANGUAGES ?= en,de,ru,ja,ar
.PHONY: bench
bench: deps
	$(DEB_FLAGS) cmake --preset bench
	cmake --build --preset bench
	build-bench/bench/engine/tarvo_engine_bench
	env -u LANGUAGE -u LC_ALL LC_MESSAGES=C.UTF-8 QT_QPA_PLATFORM=xcb taskset -c $(BENCH_CPUS) dbus-run-session -- \
		xvfb-run -a -s "-screen 0 1600x1200x24" build-bench/bench/startup/startup_bench \
		--languages=$(BENCH_LANGUAGES) build-bench/ui/app/tarvo build-bench/bench/startup/empty_dialog_probe

# Whole games under the Orca screen reader on a virtual display, checking
# what it speaks at every step; every second game at ratio 2.
ORCA_GAMES ?= 2
.PHONY: orca
orca: build
	tests/orca/orca_game.py build/ui/app/tarvo $(ORCA_GAMES)
