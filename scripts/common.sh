# Shared by scripts/run and scripts/test: installs what a fresh Debian machine lacks and
# configures the build tree.

packages=(cmake ninja-build g++ zlib1g-dev qt6-base-dev qt6-base-dev-tools qt6-tools-dev
          qt6-tools-dev-tools qt6-l10n-tools qt6-serialport-dev qt6-svg-dev qt6-httpserver-dev
          qt6-websockets-dev qt6-base-private-dev fonts-liberation2 perl)

# How long the scripts wait for another program (an update running by itself, a package manager
# window) to let go of the package manager before they give up.
package_lock_seconds=600

# The process holding a lock on the file, as "1234 (apt-get)"; nothing while no one holds it.
lock_holder() {
    local file=$1
    [ -e "$file" ] || return 0
    # /proc/locks names a locked file by its device's major and minor number, in hexadecimal,
    # and its inode number; the field before that is the holder's process number.
    local id pid
    id=$(printf '%02x:%02x:%s' $(stat -c '%Hd %Ld %i' "$file"))
    pid=$(awk -v id="$id" '{ for (i = 2; i <= NF; ++i) if ($i == id) { print $(i - 1); exit } }' \
        /proc/locks)
    [ -n "$pid" ] && echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo unknown))"
    return 0
}

# Waits, saying so, while another process holds the lock file; fails after package_lock_seconds.
wait_for_package_lock() {
    local file=$1 holder waited=0
    holder=$(lock_holder "$file")
    [ -z "$holder" ] && return 0
    echo "Waiting for the package manager: process $holder holds $file" \
        "(giving up after $package_lock_seconds s)..."
    while [ -n "$holder" ]; do
        if [ "$waited" -ge "$package_lock_seconds" ]; then
            echo "The package manager is still busy after $package_lock_seconds s (process" \
                "$holder holds $file); run this script again once it is done." >&2
            return 1
        fi
        sleep 2
        waited=$((waited + 2))
        holder=$(lock_holder "$file")
    done
    echo "The package manager is free again."
}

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
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q
               -o "DPkg::Lock::Timeout=$package_lock_seconds")
    # apt-get waits for the package database's lock by itself (DPkg::Lock::Timeout), but in
    # Debian 12 not for the package lists' lock that its update takes: that one is waited for here.
    wait_for_package_lock /var/lib/apt/lists/lock
    "${apt[@]}" update
    wait_for_package_lock /var/lib/dpkg/lock-frontend
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# The one build tree of both scripts: Debug, with sanitizers and warnings as errors, so that
# whichever script runs second compiles nothing the first one compiled.
configure_debug_tree() {
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNU_SANITIZE=ON \
        -DVORNU_WERROR=ON
}
