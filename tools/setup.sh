# Sourced by ./run and ./test from the project's root: installs what is missing, and builds.

listed_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12. Orvanto needs what these Debian packages hold:" $(listed_packages) >&2
        return
    fi

    local package missing=()
    for package in $(listed_packages); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    local options=(--log-level=WARNING)
    [ -z "${CI:-}" ] || options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    cmake --preset "$preset" "${options[@]}" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
