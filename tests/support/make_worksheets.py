#!/usr/bin/python3
"""Writes the worksheet fixtures of the tests into one folder: .xls workbooks (by xlwt, a real
writer of the format, and by a small container writer of this script for what xlwt can't make:
a workbook in the mini stream, hand-made records) beside their .csv twins holding the same
cells, and damaged workbooks made from the good ones.

Usage: make_worksheets.py <folder>
"""
import os
import struct
import sys

import xlwt

ENDOFCHAIN, FREESECT, FATSECT, NOSTREAM = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFF
SECTOR, MINI_SECTOR, MINI_CUTOFF = 512, 64, 4096


# ---- the container -------------------------------------------------------------------------

def container(streams):
    """A compound file (512-byte sectors) holding the named streams in the root storage; small
    ones go into the mini stream. Returns the bytes and where each structure lies."""
    sectors, fat = [], {}

    def chain(data):
        if not data:
            return ENDOFCHAIN, []
        first = len(sectors)
        count = (len(data) + SECTOR - 1) // SECTOR
        for i in range(count):
            sectors.append(data[i * SECTOR:(i + 1) * SECTOR].ljust(SECTOR, b'\0'))
            fat[first + i] = first + i + 1 if i + 1 < count else ENDOFCHAIN
        return first, list(range(first, first + count))

    layout = {'streams': {}}
    mini_data, mini_fat = b'', []
    entries = []
    for name, data in streams:
        if len(data) < MINI_CUTOFF:
            first = len(mini_data) // MINI_SECTOR
            count = (len(data) + MINI_SECTOR - 1) // MINI_SECTOR
            mini_data += data.ljust(count * MINI_SECTOR, b'\0')
            mini_fat += [first + i + 1 if i + 1 < count else ENDOFCHAIN for i in range(count)]
            entries.append((name, first if count else ENDOFCHAIN, len(data)))
            layout['streams'][name] = {'mini': True, 'sectors': list(range(first, first + count))}
        else:
            first, used = chain(data)
            entries.append((name, first, len(data)))
            layout['streams'][name] = {'mini': False, 'sectors': used}
    mini_start, layout['mini_stream'] = chain(mini_data)
    table = b''.join(struct.pack('<I', v) for v in mini_fat)
    mini_fat_start, layout['mini_fat'] = chain(table.ljust(-(-len(table) // SECTOR) * SECTOR, b'\xff'))

    # The root's children in name order, linked through their right links.
    order = sorted(range(len(entries)), key=lambda i: (len(entries[i][0]), entries[i][0].upper()))
    directory = entry('Root Entry', 5, NOSTREAM, NOSTREAM, 1 + order[0] if order else NOSTREAM,
                      mini_start, len(mini_data))
    for i, (name, start, size) in enumerate(entries):
        at = order.index(i)
        right = 1 + order[at + 1] if at + 1 < len(order) else NOSTREAM
        directory += entry(name, 2, NOSTREAM, right, NOSTREAM, start, size)
    directory = directory.ljust(-(-len(directory) // SECTOR) * SECTOR, b'\0')
    dir_start, layout['directory'] = chain(directory)
    layout['entries'] = ['Root Entry'] + [e[0] for e in entries]

    data_sectors = len(sectors)
    fat_count = -(-data_sectors // (SECTOR // 4 - 1))
    assert fat_count <= 109
    fat_sectors = list(range(data_sectors, data_sectors + fat_count))
    for s in fat_sectors:
        fat[s] = FATSECT
    words = [fat.get(i, FREESECT) for i in range(fat_count * SECTOR // 4)]
    fat_bytes = b''.join(struct.pack('<I', w) for w in words)
    for i in range(fat_count):
        sectors.append(fat_bytes[i * SECTOR:(i + 1) * SECTOR])
    layout['fat'] = fat_sectors

    header = (b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1' + b'\0' * 16 +
              struct.pack('<HHHHH6xIIIIIIIII', 0x3E, 3, 0xFFFE, 9, 6, 0, fat_count, dir_start, 0,
                          MINI_CUTOFF, mini_fat_start if mini_fat else ENDOFCHAIN,
                          len(layout['mini_fat']) if mini_fat else 0, ENDOFCHAIN, 0))
    header += b''.join(struct.pack('<I', s) for s in fat_sectors + [FREESECT] * (109 - fat_count))
    assert len(header) == SECTOR
    return header + b''.join(sectors), layout


def entry(name, kind, left, right, child, start, size):
    encoded = name.encode('utf-16-le')
    return (encoded.ljust(64, b'\0') + struct.pack('<HBBIII', len(encoded) + 2, kind, 1, left, right, child) +
            b'\0' * 36 + struct.pack('<III', start, size, 0))


def sector_offset(sector):
    return (sector + 1) * SECTOR


def fat_entry_offset(sector, layout):
    fat_sector = layout['fat'][sector // (SECTOR // 4)]
    return sector_offset(fat_sector) + 4 * (sector % (SECTOR // 4))


def put32(data, at, value):
    return data[:at] + struct.pack('<I', value) + data[at + 4:]


# ---- records -------------------------------------------------------------------------------

def record(kind, data=b''):
    return struct.pack('<HH', kind, len(data)) + data


def records(stream):
    """(offset, type, length) of each record of a stream."""
    at, found = 0, []
    while at + 4 <= len(stream):
        kind, length = struct.unpack_from('<HH', stream, at)
        found.append((at, kind, length))
        at += 4 + length
    return found


def xl_string(text, count_size=2):
    """A string with its count and flag byte: compressed when it fits, else UTF-16."""
    try:
        body, flags = text.encode('latin-1'), 0
    except UnicodeEncodeError:
        body, flags = text.encode('utf-16-le'), 1
    return struct.pack('<B' if count_size == 1 else '<H', len(text)) + bytes([flags]) + body


def bof(kind):
    return record(0x0809, struct.pack('<HHHHII', 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))


def cell(row, col):
    return struct.pack('<HHH', row, col, 15)


def hand_made_workbook(sst_pieces, sheet1_cells, sheet2_cells):
    """A workbook stream of two worksheets; the shared strings are given as raw record pieces
    (the SST data and its CONTINUE records)."""
    def globals_part(offsets):
        sheets = b''.join(record(0x0085, struct.pack('<IBB', off, 0, 0) + xl_string(name, 1))
                          for off, name in zip(offsets, ['Phones', 'Other']))
        sst = record(0x00FC, sst_pieces[0]) + b''.join(record(0x003C, p) for p in sst_pieces[1:])
        return bof(0x0005) + record(0x0042, struct.pack('<H', 1200)) + sheets + sst + record(0x000A)
    sheets = [bof(0x0010) + b''.join(sheet1_cells) + record(0x000A),
              bof(0x0010) + b''.join(sheet2_cells) + record(0x000A)]
    first = len(globals_part([0, 0]))
    return globals_part([first, first + len(sheets[0])]) + sheets[0] + sheets[1]


# ---- the fixtures --------------------------------------------------------------------------

def write_csv(folder, name, rows, line_end='\r\n'):
    with open(os.path.join(folder, name + '.csv'), 'wb') as f:
        f.write(''.join(','.join(r) + line_end for r in rows).encode('gbk'))


def xlwt_book(sheets):
    """A workbook made by xlwt: sheets = [(name, rows)], each cell a str, int, float or bool."""
    book = xlwt.Workbook()
    for name, rows in sheets:
        sheet = book.add_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value is not None:
                    sheet.write(r, c, value)
    return book


def shown(value):
    if isinstance(value, bool):
        return 'TRUE' if value else 'FALSE'
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def good_fixtures(folder):
    made = {}

    phones = [['MAC', 'Account', 'Display Name', 'Extension'],
              ['001122334455', 'alice', 'Alice Smith', 1001],
              ['001122334456', 'bob', '张三', 1002.0],
              ['00112233445', 'short', 'eleven characters', 7],
              ['0011223344577', 'long', 'thirteen characters', 8],
              [112233445566, 'numeric', 'MAC typed as a number', 2.5],
              ['001122334457', '李四', '中文名字', -3]]
    other = [['Not', 'this', 'sheet'], ['AABBCCDDEEFF', 'x', 'y']]
    made['phones'] = (xlwt_book([('Phones', phones), ('Other', other)]), phones)

    # For jobs run from the dialog: account numbers as numbers (2.0 arrives as "2").
    accounts = [['MAC', 'Account', 'Display Name'],
                ['001122334455', 1, 'Alice'],
                ['001122334456', 2.0, '张三'],
                ['0011223344', 1, 'too short']]
    made['accounts'] = (xlwt_book([('Accounts', accounts)]), accounts)

    mac_only = [['MAC'], ['001122334455'], ['001122334456'], ['0011223344']]
    made['mac-only'] = (xlwt_book([('Sheet1', mac_only)]), mac_only)

    header_only = [['MAC', 'Account', 'Password']]
    made['header-only'] = (xlwt_book([('Sheet1', header_only)]), header_only)

    wrong_header = [['Mac', 'Account'], ['001122334455', 'alice']]
    made['wrong-header'] = (xlwt_book([('Sheet1', wrong_header)]), wrong_header)

    # Enough long and Chinese strings that the shared strings run over many CONTINUE records,
    # split inside strings.
    many = [['MAC', 'Account', 'Display Name', 'Note']]
    for i in range(4000):
        many.append(['0015%08X' % i, 'user%d' % i, '用户名称%d' % i + '汉' * (i % 37),
                     'note %d:' % i + 'x' * (i % 300)])
    made['many'] = (xlwt_book([('Many', many)]), many)

    for name, (book, rows) in made.items():
        book.save(os.path.join(folder, name + '.xls'))
        write_csv(folder, name, [[shown(v) for v in row] for row in rows])

    # A workbook small enough for the mini stream, with the records xlwt doesn't write: LABEL,
    # RSTRING, FORMULA results with STRING, an SST whose string goes on in a CONTINUE record
    # from 8-bit into UTF-16 characters, a rich and an extended string.
    split_text = 'Zhang 张三丰'
    sst_strings = [xl_string('MAC'), xl_string('001122334455'),
                   struct.pack('<HB', 4, 0x08) + struct.pack('<H', 1) + b'Flag' + struct.pack('<HH', 0, 1),
                   struct.pack('<HB', 3, 0x04) + struct.pack('<I', 6) + b'ext' + b'\0' * 6]
    head = struct.pack('<II', 6, 5) + b''.join(sst_strings)
    sst_pieces = [head + struct.pack('<HB', len(split_text), 0) + split_text[:6].encode('latin-1'),
                  b'\x01' + split_text[6:].encode('utf-16-le')]
    sheet1 = [
        record(0x00FD, cell(0, 0) + struct.pack('<I', 0)),
        record(0x0204, cell(0, 1) + xl_string('Name')),
        record(0x00D6, cell(0, 2) + xl_string('Value') + struct.pack('<H', 1) + struct.pack('<HH', 0, 1)),
        record(0x00FD, cell(0, 3) + struct.pack('<I', 2)),
        record(0x00FD, cell(1, 0) + struct.pack('<I', 1)),
        record(0x00FD, cell(1, 1) + struct.pack('<I', 4)),
        record(0x0203, cell(1, 2) + struct.pack('<d', 3.25)),
        record(0x0205, cell(1, 3) + struct.pack('<BB', 1, 0)),
        record(0x0204, cell(2, 0) + xl_string('001122334456')),
        record(0x00D6, cell(2, 1) + xl_string('rich') + struct.pack('<H', 1) + struct.pack('<HH', 0, 1)),
        record(0x00BD, struct.pack('<HH', 2, 2) + struct.pack('<HI', 15, (42 << 2) | 2) +
               struct.pack('<HI', 15, (150 << 2) | 3) + struct.pack('<H', 3)),
        record(0x0204, cell(3, 0) + xl_string('001122334457')),
        record(0x0006, cell(3, 1) + bytes([0, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + struct.pack('<HIH', 0, 0, 0)),
        record(0x0207, xl_string('计算')),
        record(0x0006, cell(3, 2) + struct.pack('<d', 7.0) + struct.pack('<HIH', 0, 0, 0)),
        record(0x0006, cell(3, 3) + bytes([1, 0, 0, 0, 0, 0, 0xFF, 0xFF]) + struct.pack('<HIH', 0, 0, 0)),
        record(0x00FD, cell(4, 0) + struct.pack('<I', 3)),
        record(0x0006, cell(4, 1) + bytes([2, 0, 7, 0, 0, 0, 0xFF, 0xFF]) + struct.pack('<HIH', 0, 0, 0)),
        record(0x027E, cell(4, 2) + struct.pack('<I', (12345 << 2) | 2)),
        record(0x0205, cell(4, 3) + struct.pack('<BB', 0x2A, 1)),
    ]
    sheet2 = [record(0x0204, cell(0, 0) + xl_string('MAC')), record(0x0204, cell(1, 0) + xl_string('AABBCCDDEEFF'))]
    mini_stream = hand_made_workbook(sst_pieces, sheet1, sheet2)
    assert len(mini_stream) < MINI_CUTOFF
    mini_bytes, mini_layout = container([('Workbook', mini_stream)])
    with open(os.path.join(folder, 'mini.xls'), 'wb') as f:
        f.write(mini_bytes)
    write_csv(folder, 'mini', [['MAC', 'Name', 'Value', 'Flag'],
                               ['001122334455', split_text, '3.25', 'TRUE'],
                               ['001122334456', 'rich', '42', '1.5'],
                               ['001122334457', '计算', '7', 'FALSE'],
                               ['ext', '#DIV/0!', '12345', '#N/A']])
    return made, mini_stream, mini_bytes, mini_layout


def damaged_fixtures(folder, made, mini_stream, mini_bytes, mini_layout):
    def save(name, data):
        with open(os.path.join(folder, 'bad-' + name + '.xls'), 'wb') as f:
            f.write(data)

    phones_stream = made['phones'][0].get_biff_data()
    # Padded as xlwt pads it, so that the stream lies in sectors of the file's own table.
    big_stream = phones_stream.ljust(2 * MINI_CUTOFF, b'\0')
    phones_bytes, phones_layout = container([('Aaa', b'x' * 100), ('Workbook', big_stream)])
    many_bytes = open(os.path.join(folder, 'many.xls'), 'rb').read()
    assert len(many_bytes) // SECTOR > 240
    recs = records(phones_stream)

    def patched_stream(change):
        return container([('Workbook', change(phones_stream))])[0]

    # Cut short: inside the header, in the middle, without its last sector.
    real = open(os.path.join(folder, 'phones.xls'), 'rb').read()
    save('cut-header', real[:300])
    save('cut-half', real[:len(real) // 2])
    save('cut-last-sector', real[:-SECTOR])
    save('cut-mini', mini_bytes[:len(mini_bytes) - 3 * SECTOR])
    # Container faults.
    wb = phones_layout['streams']['Workbook']['sectors']
    save('fat-cycle', put32(phones_bytes, fat_entry_offset(wb[3], phones_layout), wb[1]))
    save('fat-free-in-chain', put32(phones_bytes, fat_entry_offset(wb[2], phones_layout), FREESECT))
    aaa = sector_offset(phones_layout['directory'][0]) + 128 * phones_layout['entries'].index('Aaa')
    save('directory-cycle', put32(phones_bytes, aaa + 72, phones_layout['entries'].index('Aaa')))
    save('sector-shift', phones_bytes[:30] + struct.pack('<H', 20) + phones_bytes[32:])
    save('fat-count', put32(phones_bytes, 44, 0x7FFFFFFF))
    difat = bytearray(many_bytes)
    struct.pack_into('<I', difat, 44, 300)  # 300 table sectors, their list from sector 0 on
    struct.pack_into('<II', difat, 68, 0, 2)
    struct.pack_into('<I', difat, sector_offset(0) + SECTOR - 4, 0)  # which links to itself
    save('difat-cycle', bytes(difat))
    ws = mini_layout['streams']['Workbook']['sectors']
    assert len(ws) > 5
    mini_fat_at = sector_offset(mini_layout['mini_fat'][0])
    save('mini-fat-cycle', put32(mini_bytes, mini_fat_at + 4 * ws[5], ws[2]))
    save('not-compound', b'MAC,Account\r\n001122334455,alice\r\n')
    save('no-workbook-stream', container([('Book', phones_stream)])[0])

    # Record faults.
    def first(kind):
        return next(r for r in recs if r[1] == kind)

    sst_at = first(0x00FC)[0]
    save('sst-count', patched_stream(lambda s: put32(s, sst_at + 8, 0x7FFFFFFF)))
    label_at = first(0x00FD)[0]
    save('sst-index', patched_stream(lambda s: put32(s, label_at + 10, 0x00FFFFFF)))
    sheet_at = first(0x0085)[0]
    save('sheet-offset', patched_stream(lambda s: put32(s, sheet_at + 4, 0x7FFFFFF0)))
    save('record-length', patched_stream(lambda s: s[:label_at + 2] + struct.pack('<H', 9000) + s[label_at + 4:]))
    save('old-version', patched_stream(lambda s: s[:4] + struct.pack('<H', 0x0500) + s[6:]))
    save('cut-record', patched_stream(lambda s: s[:label_at + 6]))

    # Encrypted: a FILEPASS record right after the first BOF; the sheets move by its length.
    filepass = record(0x002F, struct.pack('<HHH', 1, 1, 1) + b'\x11' * 48)

    def encrypt(s):
        out = s[:recs[0][0] + 4 + recs[0][2]] + filepass + s[recs[0][0] + 4 + recs[0][2]:]
        for at, kind, _ in records(out):
            if kind == 0x0085:
                out = put32(out, at + 4, struct.unpack_from('<I', out, at + 4)[0] + len(filepass))
        return out
    save('password', patched_stream(encrypt))
    save('password-mini', container([('Workbook', encrypt(mini_stream))])[0])

    # Too large: values at A1 and IV65536 span the whole sheet.
    huge = xlwt.Workbook()
    sheet = huge.add_sheet('Huge')
    sheet.write(0, 0, 'MAC')
    sheet.write(65535, 255, 'x')
    huge.save(os.path.join(folder, 'bad-too-large.xls'))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    made, mini_stream, mini_bytes, mini_layout = good_fixtures(folder)
    damaged_fixtures(folder, made, mini_stream, mini_bytes, mini_layout)


if __name__ == '__main__':
    main()
