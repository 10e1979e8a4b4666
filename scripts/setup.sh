# Shared set-up of ./run.sh and ./test.sh: install what is missing on a
# Debian 12 machine, then configure and build. Source it; do not run it.

QUORVIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs; fontconfig gives the fonts'
# Japanese names, IPAmj明朝 draws the characters the IPA fonts lack, the
# colour emoji font draws emoji after them, qt6-translations-l10n puts Qt's
# own texts (dialogs, buttons, context menus) in Japanese, and xdg-utils
# lets the Help command open the manual with the desktop's text viewer.
QUORVIN_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libicu-dev libfontconfig-dev
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-ipamj-mincho
    fonts-noto-color-emoji
    qt6-translations-l10n
    xdg-utils
)
# What the test suite needs on top: a virtual X display and a small window
# manager for the real-window tests, python3 with Xlib to drive them, the
# Japanese input methods that IMEを自動でON switches on (IBus and fcitx5 with
# Anthy, Qt's fcitx5 module, a session bus of their own), clang and its
# runtime for the fuzz targets, Google Benchmark for bench/, nkf to compare
# `quorvin --convert` with (bench/commandLine.py; iconv, the other, and the
# tests' expected bytes come with the C library), clang-format to check the
# layout of the sources, and the Japanese text that the encoding corpus's
# snippets are cut from (manual pages, the SKK and MeCab dictionaries,
# EDICT), which the test corpus_reproducible reads.
QUORVIN_TEST_PACKAGES=(
    xvfb xauth openbox python3 python3-xlib x11-utils
    ibus ibus-anthy fcitx5 fcitx5-anthy fcitx5-frontend-qt6 dbus-x11
    clang libclang-rt-14-dev libbenchmark-dev nkf clang-format
    manpages-ja skkdic mecab-ipadic edict
)

quorvin_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs the packages given that are not installed yet.
quorvin_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    quorvin_as_root apt-get update
    quorvin_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures the folder given, with any extra CMake options.
quorvin_configure() {
    local build_dir=$1
    shift
    cmake -S "$QUORVIN_ROOT" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
}

# Configures and builds everything into the folder given, with any extra
# CMake options.
quorvin_build() {
    quorvin_configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}
