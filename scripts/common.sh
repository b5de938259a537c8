# Shared by scripts/run and scripts/test: installs what a fresh Debian machine lacks and
# configures the build tree.

packages=(cmake ninja-build g++ zlib1g-dev qt6-base-dev qt6-base-dev-tools qt6-tools-dev
          qt6-tools-dev-tools qt6-l10n-tools qt6-serialport-dev qt6-svg-dev qt6-httpserver-dev
          qt6-websockets-dev qt6-base-private-dev fonts-liberation2 perl)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_debug_tree [extra cmake arguments...]
configure_debug_tree() {
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNU_SANITIZE=ON "$@"
}
