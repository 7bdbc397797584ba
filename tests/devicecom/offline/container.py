# An independent reader and writer of the compressed container, on python3's zlib:
#   container.py pack <plain> <container>...      packs as the device file table stores files
#   container.py unpack <container> <plain>...    unpacks and checks end marker and CRC-32
# Each pair of files is one job; a job that fails leaves no target, names its source on stderr
# and makes the exit status 1, while the other jobs go on.
import struct
import sys
import zlib

PIECE = 16392


def pack(plain):
    out = bytearray()
    for start in range(0, len(plain), PIECE):
        piece = plain[start:start + PIECE]
        packed = zlib.compress(piece)
        out += struct.pack('<HH', len(packed), len(piece)) + packed
    out += struct.pack('<HHI', 0xFFFF, 0x0101, zlib.crc32(plain) & 0xFFFFFFFF)
    return bytes(out)


def unpack(container):
    plain = bytearray()
    at = 0
    while True:
        packed_length, plain_length = struct.unpack_from('<HH', container, at)
        at += 4
        if (packed_length, plain_length) == (0xFFFF, 0x0101):
            (crc,) = struct.unpack_from('<I', container, at)
            if crc != zlib.crc32(plain) & 0xFFFFFFFF or at + 4 != len(container):
                raise ValueError('bad crc or trailing bytes')
            return bytes(plain)
        piece = zlib.decompress(container[at:at + packed_length])
        if len(piece) != plain_length or plain_length > PIECE:
            raise ValueError('bad block')
        plain += piece
        at += packed_length


def main():
    mode, files = sys.argv[1], sys.argv[2:]
    if mode not in ('pack', 'unpack') or not files or len(files) % 2 != 0:
        sys.exit('usage: container.py pack|unpack <source> <target>...')
    failed = False
    for source, target in zip(files[0::2], files[1::2]):
        try:
            with open(source, 'rb') as f:
                data = f.read()
            result = pack(data) if mode == 'pack' else unpack(data)
        except (OSError, ValueError, struct.error, zlib.error) as error:
            print(f'{source}: {error}', file=sys.stderr)
            failed = True
            continue
        with open(target, 'wb') as f:
            f.write(result)
    sys.exit(1 if failed else 0)


main()
