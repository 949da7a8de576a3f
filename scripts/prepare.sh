# Sourced by the other scripts: goes to the top of the checkout and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=()
for package in $(grep -v '^#' scripts/packages.txt) ${extra_packages:-}; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [[ -z ${BREVANA_NOMENCLATOARE:-} && -d ../shared/data/nomenclatoare ]]; then
    BREVANA_NOMENCLATOARE=$(realpath ../shared/data/nomenclatoare)
    export BREVANA_NOMENCLATOARE
fi

# Ninja's own choice, two more than the cores, can run a small machine out of memory.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
