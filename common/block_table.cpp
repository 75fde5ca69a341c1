// The block slots, their order and the catalogue of block shapes, zero at
// start and filled once by read_blk_cal.
#include "common/block_table.h"

BlockRec block_table[20];
int block_order[20];
int catalog_count;
CatalogShape catalog_shapes[20];
