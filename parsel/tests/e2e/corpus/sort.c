/* Sorting: insertion sort, an iterative quicksort, heap sort and a generic sort that
   takes a comparison function. */
#include "common.h"

/* Sorts arrays of int16_t in place, with counts and indices held in uint8_t. quick_sort keeps
   pending ranges on two fixed stacks and splits them with partition. It hands ranges of up to
   eight elements to insertion_sort, and so does any range when the stacks are nearly full.
   heap_sort builds a max-heap with sift_down. generic_sort sorts any element size through a
   caller's comparison and swaps elements byte by byte. main runs the sorts in turn on the same
   samples and returns 0 when is_sorted confirms the order. */
#define STACK_DEPTH 16

static void swap(int16_t *a, int16_t *b)
{
    int16_t t = *a;
    *a = *b;
    *b = t;
}

void insertion_sort(int16_t *v, uint8_t n)
{
    uint8_t i, j;
    for (i = 1; i < n; i++) {
        int16_t key = v[i];
        j = i;
        /* Larger elements shift one place right; the strict > keeps equal elements in their
           original order. */
        while (j > 0 && v[j - 1] > key) {
            v[j] = v[j - 1];
            j--;
        }
        v[j] = key;
    }
}

static uint8_t partition(int16_t *v, uint8_t lo, uint8_t hi)
{
    /* Hoare partition around the middle element: on return nothing in lo..j is above the pivot and
       nothing in j+1..hi is below it, and j stays under hi, so both halves shrink. */
    int16_t pivot = v[(lo + hi) / 2];
    uint8_t i = lo, j = hi;
    for (;;) {
        while (v[i] < pivot)
            i++;
        while (v[j] > pivot)
            j--;
        if (i >= j)
            return j;
        swap(&v[i], &v[j]);
        i++;
        j--;
    }
}

void quick_sort(int16_t *v, uint8_t n)
{
    uint8_t lo_stack[STACK_DEPTH], hi_stack[STACK_DEPTH];
    /* Signed, so that -1 can mark an empty stack. */
    int8_t top = 0;
    if (n < 2)
        return;
    lo_stack[0] = 0;
    hi_stack[0] = n - 1;
    while (top >= 0) {
        uint8_t lo = lo_stack[top], hi = hi_stack[top];
        uint8_t p;
        top--;
        if (lo >= hi)
            continue;
        /* A range of at most eight elements goes to insertion sort: 0..7 has hi - lo of 7. */
        if (hi - lo < 8) {
            insertion_sort(v + lo, hi - lo + 1);
            continue;
        }
        p = partition(v, lo, hi);
        /* Pushing both halves needs two more slots; without them the range is sorted by insertion
           instead, so top never passes STACK_DEPTH - 1. */
        if (top + 2 >= STACK_DEPTH) {
            insertion_sort(v + lo, hi - lo + 1);
            continue;
        }
        lo_stack[++top] = lo;
        hi_stack[top] = p;
        lo_stack[++top] = p + 1;
        hi_stack[top] = hi;
    }
}

static void sift_down(int16_t *v, uint8_t start, uint8_t end)
{
    uint8_t root = start;
    /* The children of root are 2*root+1 and 2*root+2, and end is inclusive; the largest of the
       three moves up until the root is already the largest. */
    while (2 * root + 1 <= end) {
        uint8_t child = 2 * root + 1, best = root;
        if (v[best] < v[child])
            best = child;
        if (child + 1 <= end && v[best] < v[child + 1])
            best = child + 1;
        if (best == root)
            return;
        swap(&v[root], &v[best]);
        root = best;
    }
}

void heap_sort(int16_t *v, uint8_t n)
{
    /* Signed, so the loop can reach -1 and stop; a uint8_t would wrap to 255. */
    int16_t start;
    uint8_t end;
    if (n < 2)
        return;
    /* Starts at the last node that has a child, which for 12 elements is index 5. */
    for (start = (n - 2) / 2; start >= 0; start--)
        sift_down(v, (uint8_t)start, n - 1);
    for (end = n - 1; end > 0; end--) {
        /* Moves the current maximum to end, then restores the heap over 0..end-1. */
        swap(&v[0], &v[end]);
        sift_down(v, 0, end - 1);
    }
}

typedef int (*compare_fn)(const void *, const void *);

void generic_sort(void *base, uint8_t count, uint8_t size, compare_fn compare)
{
    uint8_t *bytes = (uint8_t *)base;
    uint8_t i, j, k;
    /* Bubble sort: each pass carries the largest remaining element to the end, and swapping only
       on a positive result keeps equal elements in order. */
    for (i = 0; i + 1 < count; i++)
        for (j = 0; j + 1 < count - i; j++) {
            uint8_t *a = bytes + j * size, *b = a + size;
            if (compare(a, b) > 0)
                for (k = 0; k < size; k++) {
                    uint8_t t = a[k];
                    a[k] = b[k];
                    b[k] = t;
                }
        }
}

static int by_value(const void *a, const void *b)
{
    const int16_t *x = (const int16_t *)a, *y = (const int16_t *)b;
    /* Compares instead of subtracting, so the result is -1, 0 or 1 with no overflow. */
    return *x < *y ? -1 : *x > *y;
}

bool_t is_sorted(const int16_t *v, uint8_t n)
{
    uint8_t i;
    /* Checks for non-decreasing order; 0 or 1 elements count as sorted. */
    for (i = 1; i < n; i++)
        if (v[i - 1] > v[i])
            return FALSE;
    return TRUE;
}

int16_t samples[12] = {5, -3, 99, 0, 12, 12, -40, 7, 1, 2, 3, 4};

int main(void)
{
    insertion_sort(samples, 4);
    quick_sort(samples, ARRAY_SIZE(samples));
    heap_sort(samples, ARRAY_SIZE(samples));
    generic_sort(samples, ARRAY_SIZE(samples), sizeof samples[0], by_value);
    return is_sorted(samples, ARRAY_SIZE(samples)) ? 0 : 1;
}
