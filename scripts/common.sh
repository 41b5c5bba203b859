# What ./run and ./check share. Source it from the top of the tree.

# Installs those packages of scripts/packages.txt that are missing.
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -v -e '^#' -e '^$' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Vuridod needs your system's equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target"
}
